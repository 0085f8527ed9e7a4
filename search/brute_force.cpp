#include "app/form1.h"

void TForm1::BruteForceSearch() {}
void TForm1::eenbrutlnsilou1Click() {}
void TForm1::_minDblClick() {}
