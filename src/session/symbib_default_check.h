// The check of the library open for editing before it is written: its default units, the
// alternatives its objects name, and the variant graphics blocks of its symbols.
#pragma once

#include <QtGlobal>

// True when variant `variant` of object `id` of slot 1 has a graphics block whose head names
// this object, this variant and type `typ`.
bool symbib_check_variant_head(qint32 id, int variant, qint32 typ);

// Checks the library in slot 1 under the progress window: warnings are shown as they are found,
// the first error at the end. True when the library may be saved. `cancelled` is set when the
// user cancels the progress window; the check then stops with its result so far.
bool symbib_check_default_refs(bool& cancelled);
