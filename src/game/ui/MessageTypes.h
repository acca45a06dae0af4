/*
 * Fixes the numbers that MessageList::FromJson casts from an asset's "MessageType", so renumbering
 * changes existing assets' meaning.
 */
#pragma once

// The kinds of authored message.
enum class MessageTypes {
    VEDIV_SERVICES_Login_Failed = 0,
    VEDIV_SERVICES_Leaderboards_Download_Failed = 1,
    VEDIV_SERVICES_Stats_Download_Failed = 2,
    VEDIV_SERVICES_Stats_Upload_Failed = 3,
    VEDIV_SERVICES_Purchase_Advice = 4,
};
