#include "app/file_commands.h"
#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "search/form5.h"

void TForm1::Button1Click()
{
    CitiesChanged = true;
    if (Files)
        Files->ForgetOpenedFile();
    Button3.SetEnabled(false);
    PlaceRandomCities();
    Form2->SG.SetRowCount(_PocMest.Position() + 1);
    Form2->Show();
    BuildDistanceTable();
    ComputeLegs();
    CopyTable(Form5->SG, Form2->SG);
    Msta1Click();
    DrawTour();
    // New cities have none of the links drawn between those they replace, though they
    // take over their names.
    Form6->EmptyLinks();
    Form6->PrepareLinkTable();
}

void TForm1::Button3Click()
{
    // A new hand-made instance starts without links, as a random one does: its cities take
    // the names of those they replace, and would take over their links with them.
    Form6->ForgetLinks();
    if (Files)
        Files->ForgetOpenedFile();
    ClearMap();
    _PocMest.SetPosition(0);
    Button1.SetEnabled(false);
    Form3->Show();
}
