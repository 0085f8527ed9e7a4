#include "app/window_set.h"

#include "app/form1.h"
#include "model/form4.h"
#include "search/form5.h"

WindowSet::WindowSet()
    : form1_(std::make_unique<TForm1>()), form4_(std::make_unique<TForm4>()),
      form5_(std::make_unique<TForm5>())
{}

// The windows the application owns go first, then the main window with the ones it owns.
WindowSet::~WindowSet()
{
    form5_.reset();
    form4_.reset();
    form1_.reset();
}
