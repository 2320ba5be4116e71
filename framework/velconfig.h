#ifndef VELCONFIG_H
#define VELCONFIG_H

#endif
