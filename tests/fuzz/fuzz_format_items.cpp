// The "Format_Items" value: the format designer's pieces, joined into the format it shows.
#include "FuzzInput.h"
#include "format/DateTimeFormatter.h"
#include "format/FormatPieceList.h"
#include "settings/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FormatLocale english = FormatLocale::english();
    FormatPieceList pieces;
    pieces.entries = TextLines::Split(FuzzBytes(data, size));
    // Stored again, the pieces read back as they are.
    if (TextLines::Split(TextLines::Join(pieces.entries)) != pieces.entries)
        __builtin_trap();
    (void)FormatDateTime(pieces.joined(), 46000.75, english);
    if (!pieces.entries.isEmpty()) {
        pieces.current = 0;
        pieces.moveDown();
        pieces.remove();
    }
    return 0;
}
