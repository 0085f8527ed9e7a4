#include "app/form1.h"
#include "search/form5.h"

void TForm1::CopyTable(CellTable&, const CellTable&) {}
void TForm1::SwapCities(int, int) {}
void TForm1::RecordIfShorter(TLabel&) {}
int TForm5::LegSum(const CellTable&) const { return 0; }
void TForm5::ShowSums() {}
