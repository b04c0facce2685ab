#pragma once
// Its own floor: allowed.
