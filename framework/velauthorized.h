#ifndef VELAUTHORIZED_H
#define VELAUTHORIZED_H

#endif
