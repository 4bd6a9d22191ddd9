// The vocabulary of the robot language: which instructions there are, and what a parameter can hold.
#pragma once

// clang-format off

enum class InsType {
  None,  ///< An empty line.
  Absj, Movj, Movl, Movc, Movs, Imov, Jumpj, Movdone, Movload, Movunit, Movacc, Mshift, Sfton, Sftoff, Colsup,
  Override, Settrqlmt, Changetf, Changeuf, Loadrec, Playrec,
  Wait, Dout, Din, Pulse, Aout, Ain,
  Jump, Label, Call, Ret, Timer, Clock, Pause, Resume, Comment, If, Elseif, Else, For, While, Repeat, End, Abort,
  Assignment, Add, Sub, Mul, Div, Mod, Inc, Dec, Sin, Cos, Tan, Asin, Acos, Atan, Atan2, Sqrt, Mframe, Calcircle,
  Mulmat, Invmat,
  Print, Printtime, Getframe, Getjoint, Gettime, Savegdata, Setp,
  Sets, Strcmp, Stradd, Strsub, Strsplit, Strlen, Str2num,
  Bitand, Bitor, Bitneg, Bitxor, Bitcheck, Bitclear, Bitset, Bitlsh, Bitrsh, Convr, Convd2r,
  Tcplisten, Tcpaccept, Tcpconnect, Tcpclose, Tcpsend, Tcprecv, Tcpstatus, Comopen, Comclose, Comsend, Comrecv,
  Vison, Visoff, Vistrig, Viswait, Visgetresult, Vissend, Visgetnum, Visgetp, Visclear,
  Pltreset, Pltset, Pltget, Pltgetindex, Pltsetindex, Pltstart, Pltend, Pltisfinish, Pltoptsp,
  Arcon, Arcoff, Arcset, Arcjob, Wvon, Wvoff, Arccts, Arccte, Spot, Spoton, Spotoff, Segon, Segoff,
  Sensoron, Sensoroff, Sensorsearch, Trackon, Trackoff, Searchon, Searchoff, Searchl, Offset1d, Offset2d, Offset3d,
  Offset2d1r, Offset3d3r, Offsetcircle, Offset2point, Offset6point, Offsetget, Offsetoff, Offsetlog,
  Systart, Syend, Syreset, Symovl, Symovc, Sygetdata, Sytrig, Syaddtgt, Sygetnum,
  Pickstart, Pick, Pickend, Placestart, Place, Placeend, Stamp,
};

/// Serves twice: as what a parameter holds at present, and as what the instruction table expects it to hold.
enum class ParamType {
  None,
  // Operators
  Plus, Minus, Times, Divide, Less, LessEqual, Equal, NotEqual, Greater, GreaterEqual, And, Or, Xor, Div, Mod,
  Assign,  ///< The "=" of an assignment or a FOR loop.
  // Variables, all written with an index
  B, I, D, S, P, Clock, SR, R, SM, M, T, C, SP, LB, LI, LD, LS, LP, DI, DO, AI, AO, GI, GO, User, Tool, Load,
  // Literals
  Bool, Int, Double, String, PointLiteral,
  // Keywords without a value. The operands of a clause follow as parameters of their own.
  If, Until, Dout, Aout, Flag,
  // Words
  To, Downto, On, Off, GF, RF, TF, UF,
  // Only ever expected: each stands for a choice among the types above.
  Switch, Integer, Number, Text, Point, SignalValue, OutputValue, Printable, Joinable, AnalogPort, InputSignal,
  OutputSignal, ReadableSignal, IntegerVariable, RealVariable, NumericVariable, StringVariable, PointVariable,
  FrameKind, CountDirection, Operator, Comparison,
  // Held as a text: any name, or one word of a list
  Label, Job, SearchDirection, ClockOperation, RegisterType, ByteOrder, FrameConstruction, Task,
};

// clang-format on
