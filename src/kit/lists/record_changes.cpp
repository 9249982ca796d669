/*
 * Provides one process-wide publisher, created on the first instance() call.
 */
#include "record_changes.h"

namespace velto {

RecordChanges *RecordChanges::instance()
{
    static RecordChanges changes;
    return &changes;
}

} // namespace velto
