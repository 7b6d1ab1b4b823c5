#include "macro/LibraryChange.h"

namespace orvex {

LibraryOutcome ChangeLibraryFile(const QString& path, MacroLibrary& library, const LibraryEdit& edit)
{
    LibraryOutcome outcome = edit(library);
    if (!outcome.Succeeded() || !library.IsChanged())
        return outcome;
    const LibraryOutcome saved = library.Save(path);
    if (!saved.Succeeded())
        return saved;
    return outcome;
}

}  // namespace orvex
