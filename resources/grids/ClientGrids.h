// The client's grid layouts, installed once at start-up (and by tests that build detail grids).
#pragma once

void InstallClientGrids();
