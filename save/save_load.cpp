// Placeholder until this subsystem's rules are written.
#include "ui/form1.h"

namespace magicshop {

void TForm1::Button10Click() {}
void TForm1::Button13Click() {}

}  // namespace magicshop
