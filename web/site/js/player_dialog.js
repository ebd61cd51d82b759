// Asks for the colour of the player's civilization when a saved game does
// not say which player is human, as the window's colour dialog does.
import { element } from './text.js';

// The chosen player, or null when the player cancels.
export function askPlayer(dialog, players) {
  const colours = dialog.querySelector('#player-colours');
  colours.replaceChildren(...players.map(({ player, colour }, k) => {
    const label = element('label');
    const choice = element('input');
    choice.type = 'radio';
    choice.name = 'player';
    choice.value = player;
    choice.required = true;
    choice.checked = k === 0;
    label.append(choice, element('span', '', `swatch player-${player}`), colour);
    return label;
  }));
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const chosen = colours.querySelector('input:checked');
      resolve(dialog.returnValue === 'open' && chosen ? Number(chosen.value) : null);
    }, { once: true });
    dialog.returnValue = '';
    dialog.showModal();
    colours.querySelector('input')?.focus();
  });
}
