/*
 * Finds the text for a result code and shows it in an error box; the drifting message box uses the
 * same lookup.
 */
#include "host/error_messages.h"
#include "host/saver_host.h"

bool SaverHost::messageTextFor(Result code, char* buffer, int capacity) {
    const std::uint32_t id = errorTextIdFor(code);
    services_.system.loadString(id, buffer, capacity);
    // False when only the general text fits the code.
    return id != generalErrorTextId;
}

Result SaverHost::showErrorBox(Result code) {
    char text[512] = {};
    messageTextFor(code, text, sizeof text);
    services_.system.showErrorMessage(mainWindow_, text, title_);
    return code;
}
