// Finds the adapter, asks it, and connects to it with st-ethernet-ip. The scanner has an address of its own, because
// both ends of a connection want UDP port 2222.
const assert = require("assert");
const { once } = require("events");
const { setTimeout: sleep } = require("timers/promises");
const { Browser, Controller, EthernetIP, IO } = require("st-ethernet-ip");

const ADAPTER = "127.0.0.1";
const SCANNER = "127.0.0.2";

async function find() {
  const browser = new Browser(51687, SCANNER, false);
  await once(browser.socket, "listening");
  const { header, commands } = EthernetIP.encapsulation;
  browser.socket.send(header.build(commands.ListIdentity), 44818, ADAPTER);
  const [device] = await once(browser, "New Device");
  assert.deepStrictEqual(
    [device.socketAddress.sin_addr, device.vendorID, device.deviceType, device.productCode, device.revision],
    [ADAPTER, 1, 12, 65001, "2.3"],
  );
  assert.strictEqual(Number(device.serialNumber), 20220820);
}

async function main() {
  await find();

  const session = new Controller(false);
  await session.connect(ADAPTER, 0, false);
  assert.strictEqual((await session.getAttributeSingle(1, 1, 6)).readUInt32LE(), 20220820);
  assert.deepStrictEqual(await session.getAttributeSingle(4, 100, 3), Buffer.alloc(32));

  const assemblies = {
    configInstance: { assembly: 151, size: 32, data: Buffer.alloc(32, 0xc5) },
    outputInstance: { assembly: 150, size: 32 },
    inputInstance: { assembly: 100, size: 32 },
  };
  const connection = new IO.Scanner(2222, SCANNER).addConnection(assemblies, 50, ADAPTER);
  for (const first of [1, 101]) {
    connection.outputData = Buffer.from(Array.from({ length: 32 }, (_, i) => first + i));
    while (!connection.inputData.equals(connection.outputData)) await sleep(10);
  }
  assert.deepStrictEqual(await session.getAttributeSingle(4, 100, 3), connection.outputData);
  assert.deepStrictEqual(await session.getAttributeSingle(4, 151, 3), assemblies.configInstance.data);
}

main().then(() => process.exit(0));
