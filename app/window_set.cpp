#include "app/window_set.h"

#include "app/form1.h"
#include "model/form4.h"
#include "search/form5.h"
#include "search/form7.h"

WindowSet::WindowSet()
    : form1_(std::make_unique<TForm1>()), form4_(std::make_unique<TForm4>()),
      form5_(std::make_unique<TForm5>()), form7_(std::make_unique<TForm7>())
{}

// The windows the application owns go first, then the main window with the ones it owns.
WindowSet::~WindowSet()
{
    // First the comparison, which waits for its proof to stop.
    form7_.reset();
    form5_.reset();
    form4_.reset();
    form1_.reset();
}
