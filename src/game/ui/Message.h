#pragma once

#include <string>

#include "ui/MessageTypes.h"

// One authored message of the message list.
struct Message {
    std::string MessageTitle;
    MessageTypes MessageType = MessageTypes::VEDIV_SERVICES_Login_Failed;
    int MessageIndex = 0;
    std::string MessageDescription;
};
