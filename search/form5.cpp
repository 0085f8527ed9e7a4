/*
 * The constructor publishes the form through the global pointer, which the destructor clears only
 * if still its own.
 */
#include "search/form5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : TForm("Form5"), SG(5, 5, 0, 1), SGMin(5, 5, 0, 1), _suma(*this, 24, 256, "_suma"),
      _Suma1(*this, 8, 608, "_suma")
{
    Form5 = this;
    SetLeft(519);
    SetTop(147);
    SetWidth(558);
    SetHeight(656);
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}
