// The core, compiled to WebAssembly: it opens a file's bytes and answers
// the page's questions in JSON, as ledgerwick-cli would.
import createLedgerwickCore from '../ledgerwick_web.js';

const encoder = new TextEncoder();

export async function loadCore() {
  const core = await createLedgerwickCore();
  // Each answer stays valid until the next call: read it at once.
  const answer = (pointer) => JSON.parse(core.UTF8ToString(pointer));
  const failed = (reply) => reply && reply.status === 'error';
  const asked = (reply) => {
    if (failed(reply)) throw new Error(reply.message);
    return reply;
  };

  // Copies bytes into the core's memory for the length of one call.
  const withBytes = (bytes, use) => {
    const pointer = core._malloc(Math.max(bytes.length, 1));
    try {
      core.HEAPU8.set(bytes, pointer);
      return use(pointer);
    } finally {
      core._free(pointer);
    }
  };

  return {
    // {status: 'opened' | 'choosePlayer' | 'error', ...}; a failed open
    // keeps the file open before.
    open(bytes, fileName) {
      const name = encoder.encode(`${fileName}\0`);
      return withBytes(bytes, (data) =>
        withBytes(name, (namePointer) => answer(core._lwOpen(data, bytes.length, namePointer))));
    },
    // The answer to open's 'choosePlayer', one of its players: the core
    // opens the game it read for that player; it answers as open does.
    choosePlayer: (player) => answer(core._lwChoosePlayer(player)),
    // The text ledgerwick-cli report --format json prints, as it is.
    reportText: () => {
      const text = core.UTF8ToString(core._lwReport());
      asked(JSON.parse(text));
      return text;
    },
    empire: () => asked(answer(core._lwEmpire())),
    city: (position) => asked(answer(core._lwCity(position))),
    // Each part of the question may be left out; rank 0 is by the payment
    // on arrival, 1 by the gold per turn.
    // The known world: the tiles seen, land or ocean, and every city.
    map: () => asked(answer(core._lwMap())),
    plan: ({ from = -1, to = -1, good = -1, top = 5, rank = 0 } = {}) =>
      asked(answer(core._lwPlan(from, to, good, top, rank))),
  };
}
