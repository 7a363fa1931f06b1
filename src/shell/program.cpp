// Program-wide state lives in shell/program.h.
