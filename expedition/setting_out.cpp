// Placeholder until this subsystem's rules are written.
#include "ui/form1.h"

namespace magicshop {

void TForm1::Button4Click() {}
void TForm1::Button7Click() {}
void TForm1::Button8Click() {}
void TForm1::Button9Click() {}

}  // namespace magicshop
