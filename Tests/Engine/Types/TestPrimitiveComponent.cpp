#include "TestPrimitiveComponent.h"
