// The PNG writer that the resource tests use to make their fixtures.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
