// Placeholder until this subsystem's rules are written.
#include "ui/form1.h"

namespace magicshop {

void TForm1::RadioBroadcast() {}

}  // namespace magicshop
