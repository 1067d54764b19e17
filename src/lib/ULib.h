#pragma once
// The shared utilities: UTF conversion, text files, atomic writes, comma text.
#include "lib/CommaText.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
