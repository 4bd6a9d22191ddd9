"""Runs the example cell, in automatic mode, as a PLC would.

usage: modbus_plc.py mbpoll|pymodbus standard|reva ADDRESS|SERIAL_DEVICE

For RevA, user register 0 must be mapped onto system register 801.
"""
import re
import struct
import subprocess
import sys
import time

from pymodbus.client import ModbusSerialClient, ModbusTcpClient

PORT, BAUD, TIMEOUT = 1502, 19200, 10
JOG_PATTERN = 0xA55A
JOINT_1, TOOL_Z, BUSY = 109, 93, 69


class Mbpoll:
    def __init__(self, line):
        mode = ["-m", "rtu", "-b", BAUD, "-P", "none"] if line.startswith("/") else ["-m", "tcp", "-p", PORT]
        self.options = [*mode, "-o", TIMEOUT, "-a", 1, "-0", "-1", "-t", "4:hex"]
        self.line = line

    def run(self, *arguments):
        command = ["mbpoll", *map(str, [*self.options, *arguments])]
        return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout

    def read(self, first, count):
        output = self.run("-r", first, "-c", count, self.line)
        return [int(value, 16) for value in re.findall(r"^\[\d+\]:\s+(0x\w+)", output, re.M)]

    def write(self, first, values):
        self.run("-r", first, self.line, *values)


class Pymodbus:
    def __init__(self, line):
        if line.startswith("/"):
            self.client = ModbusSerialClient(line, baudrate=BAUD, parity="N", timeout=TIMEOUT, strict=False)
        else:
            self.client = ModbusTcpClient(line, PORT, timeout=TIMEOUT)
        assert self.client.connect()

    def read(self, first, count):
        return self.client.read_holding_registers(first, count, slave=1).registers

    def write(self, first, values):
        assert not self.client.write_registers(first, values, slave=1).isError()


def word(number):
    return bus.read(number, 1)[0]


def real(first):
    return struct.unpack("<f", struct.pack("<2H", *bus.read(first, 2)))[0]


def put(first, *values):
    bus.write(first, list(values))


def put_reals(first, *values):
    put(first, *struct.unpack(f"<{2 * len(values)}H", struct.pack(f"<{len(values)}f", *values)))


def wait(what, condition):
    deadline = time.monotonic() + 60
    while not condition():
        assert time.monotonic() < deadline, f"waited in vain for {what}"
        time.sleep(0.02)


def order(code):
    put(942, code)
    wait(f"code {code} to be taken over", lambda: word(941) == code)


def read_status():
    assert bus.read(44, 2) == [23010617 & 0xFFFF, 23010617 >> 16] and word(51) == 601
    beat = word(83)
    wait("the heartbeat", lambda: word(83) != beat)


def jog_and_move():
    order(201)
    wait("joint 1 to jog", lambda: real(JOINT_1) > 1)
    order(0)
    wait("the jog to stop", lambda: word(BUSY) == 0)

    put_reals(906, 50)
    put_reals(910, -10, 0, 0, 0, 90, 0)
    order(601)
    wait("the joint move", lambda: abs(real(JOINT_1) + 10) < 0.01 and word(BUSY) == 0)

    x, y, z, *angles = (real(89 + 2 * i) for i in range(6))
    put_reals(910, x, y, z - 50, *angles)
    order(603)
    wait("the linear move", lambda: abs(real(TOOL_Z) - (z - 50)) < 0.1 and word(BUSY) == 0)


def standard():
    wait("automatic mode", lambda: bus.read(62, 2) == [2, 1])
    put(800, JOG_PATTERN)
    put(807, 2)
    wait("the drives", lambda: word(62) == 3 and word(375) & 0b100)
    jog_and_move()

    put(805, 1, 1)
    wait("the program to open", lambda: word(802) == 1 and word(810) == 1)
    put(806, 3)
    wait("the program to run", lambda: word(802) == 2 and word(BUSY) == 1)
    put(806, 4)
    wait("the pause", lambda: word(802) == 1 and word(62) == 3)


def reva():
    wait("automatic mode", lambda: word(63) == 2)
    put(1024, JOG_PATTERN)
    put(816, 1)
    wait("the drives", lambda: word(62) == 1)
    jog_and_move()

    put(811, 1)
    put(815, 1)
    wait("the program to run", lambda: word(800) == 2 and word(BUSY) == 1)
    put(815, 2)
    wait("the pause", lambda: word(800) == 1)
    put(815, 0)
    wait("the drives to go off", lambda: word(800) == 0)


client, layout, line = sys.argv[1:]
bus = {"mbpoll": Mbpoll, "pymodbus": Pymodbus}[client](line)
read_status()
{"standard": standard, "reva": reva}[layout]()
