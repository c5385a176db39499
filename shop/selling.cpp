// Placeholder until this subsystem's rules are written.
#include "ui/form1.h"

namespace magicshop {

void TForm1::Button2Click() {}
void TForm1::Button3Click() {}
void TForm1::CustomerWalksOut() {}
void TForm1::Button5Click() {}

}  // namespace magicshop
