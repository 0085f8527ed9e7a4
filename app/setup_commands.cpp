#include "app/form1.h"

void TForm1::Button1Click() {}
void TForm1::Button3Click() {}
