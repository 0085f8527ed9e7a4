#include "app/form1.h"

void TForm1::ClearMap() {}
void TForm1::DrawCity(int) {}
void TForm1::DrawLinksFrom(int) {}
void TForm1::DrawAllLinks() {}
void TForm1::DrawTour() {}
void TForm1::Msta1Click() {}
void TForm1::Spoje2Click() {}
void TForm1::Spoje1Click() {}
