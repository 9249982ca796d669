// Differs from the format (brace, spaces, indent): the format check names it.
#include "kept.h"

namespace planted {

int kept( int value ){
  if(value>0)  return value;
  return -value;
}

} // namespace planted
