#include "GameApp.h"

int main(int argc, char** argv)
{
    zantrel::CGameApp app(argc, argv);
    app.InitInstance();
    return app.exec();
}
