#pragma once

#include <filesystem>

#include "engine/storage/scratch_folder.h"

namespace support {
using engine::ScratchFolder;
}
