#include "platform/render/image.h"
