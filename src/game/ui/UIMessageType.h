#pragma once

// The buttons a message offers.
enum class UIMessageType { Advice = 0, Choice = 1 };
