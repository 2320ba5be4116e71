#ifndef VELACTIONMENU_H
#define VELACTIONMENU_H

#endif
