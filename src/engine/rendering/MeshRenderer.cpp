#include "engine/rendering/MeshRenderer.h"
