#include "AbstractTestActor.h"
