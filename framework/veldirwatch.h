#ifndef VELDIRWATCH_H
#define VELDIRWATCH_H

#endif
