#pragma once
// The page's calls (frontends/web/page_calls.h) made natively into a record:
// each as the page's script would take it, a JavaScript array of the page
// function's short name and its arguments, by the control it changes.
#include <string>
#include <vector>

namespace magicshop::tools {

struct RecordedCall {
  int index;  // the control it changes; -1: the window as a whole
  std::string js;
};

// Every call so far, in order.
std::vector<RecordedCall>& RecordedCalls();
// The controls whose captions were measured: the record has no browser to
// measure them in, so their boxes are not the page's.
std::vector<int>& MeasuredControls();

}  // namespace magicshop::tools
