/*
 * Gives widgets a default removal that does nothing until overridden.
 */
#include "Components/Widget.h"

void UWidget::RemoveFromParent()
{
}
