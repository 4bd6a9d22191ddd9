// Reads and writes data block 1 with nodes7. That client moves everything but single bits as plain bytes, so it sees
// each register with its low byte first.
const assert = require("assert");
const { promisify } = require("util");
const NodeS7 = require("nodes7");

const plc = new NodeS7({ silent: true });
const connect = promisify(plc.initiateConnection).bind(plc);
const write = (values) => promisify(plc.writeItems).call(plc, Object.keys(values), Object.values(values));

async function read(...names) {
  plc.removeItems();
  plc.addItems(names);
  return promisify(plc.readAllItems).call(plc);
}

async function main() {
  await connect({ host: "127.0.0.1", port: 102, rack: 0, slot: 1, timeout: 30000 });

  // The constant 4 of register 0, and the robot type 601 of register 51.
  assert.deepStrictEqual(await read("DB1,BYTE0", "DB1,X0.2", "DB1,X0.0", "DB1,WORD102"), {
    "DB1,BYTE0": 4,
    "DB1,X0.2": true,
    "DB1,X0.0": false,
    "DB1,WORD102": 0x5902,
  });

  // Far enough apart to stay items of their own.
  const values = {
    "DB1,X2048.3": true,
    "DB1,BYTE2101": 0xa7,
    "DB1,WORD2200": 0xbeef,
    "DB1,INT2300.3": [-1, 2, -3],
    "DB1,REAL4092": -12.5,
  };
  await write(values);
  assert.deepStrictEqual(await read(...Object.keys(values)), values);
  assert.deepStrictEqual(await read("DB1,BYTE2048"), { "DB1,BYTE2048": 8 });

  await assert.rejects(read("DB1,REAL4094"));
}

main().then(() => process.exit(0));
