#ifndef VELGUIITEM_H
#define VELGUIITEM_H

#endif
