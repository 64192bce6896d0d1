// The trading-partner classes that the object factory creates by object kind.
#pragma once

// Registers the trading partner (kinds 200 and 221) and the continuous receive profile (kind 104).
void RegisterPartnerClasses();
