/*
 * One shared set of limits, made on first use and edited in place.
 */
#include "platform/net/CNetLimits.h"

CNetLimits& NetLimits()
{
    static CNetLimits limits;
    return limits;
}
