// The translation-language combo boxes of the project settings dialog.
#pragma once

// Fills the 16 combo boxes from the language table; called once at start-up.
void translation_send_memCodes_to_comboBoxes();
