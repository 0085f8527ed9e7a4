#include "map/form3.h"

int TForm3::CityAt(int, int) { return -1; }
void TForm3::I1MouseDown(TMouseButton, TShiftState, int, int) {}
void TForm3::I1MouseMove(TShiftState, int, int) {}
void TForm3::I1MouseUp(TMouseButton, TShiftState, int, int) {}
void TForm3::I1DblClick() {}
void TForm3::Hamiltonovskcesta1Click() {}
void TForm3::Spotidlkuspoje1Click() {}
void TForm3::Nulujispoje1Click() {}
int TForm3::ManualLinksSum() const { return 0; }
