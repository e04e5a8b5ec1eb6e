// The Windows program: the table window with the rules behind it.
#include "win32/program.h"

#include <windows.h>

// The parameters are named as Windows' own header declares them.
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int nShowCmd) {
    return zorbin::win32::runProgram(hInstance, nShowCmd);
}
