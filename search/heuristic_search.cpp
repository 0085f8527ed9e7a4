#include "app/form1.h"

void TForm1::eenheuristick1Click() {}
void TForm1::HeuristicSearch() {}
void TForm1::OrderByDistanceFromStart(TLabel&) {}
int TForm1::NearestToStart(int i) { return i; }
