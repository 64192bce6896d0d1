// The trading-partner classes that the object factory creates by object kind.
#pragma once

// Registers the trading partner (kinds 200 and 221), its usages and map rules, the profiles and their pages.
void RegisterPartnerClasses();
