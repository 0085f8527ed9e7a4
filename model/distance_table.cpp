/*
 * Brings the distance grid up to date with the city table, then redraws the map's cities.
 */
#include "app/form1.h"
#include "model/distance_matrix.h"
#include "model/form2.h"
#include "model/form4.h"

void TForm1::BuildDistanceTable()
{
    const int n = _PocMest.Position();
    Form4->Writer.Write(Form2->SG, Form4->SG, n);
    ClearMap();
    for (int r = 1; r <= n; ++r)
        DrawCity(r);
}
