/*
 * Registers StickersRoot as a component; its behaviour sits in the header.
 */
#include "operations/stickers_root.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(StickersRoot)

}  // namespace operations
