// Placeholder until this subsystem's rules are written.
#include "ui/form1.h"

namespace magicshop {

void TForm1::RadioButton1Click() {}
void TForm1::RadioButton2Click() {}
void TForm1::RadioButton3Click() {}
void TForm1::RadioButton4Click() {}
void TForm1::Button1Click() {}

}  // namespace magicshop
