#include "model/form6.h"

void TForm6::PrepareLinkTable() {}
bool TForm6::EveryCityHasTwoLinks() const { return false; }
void TForm6::ClearLinks() {}
